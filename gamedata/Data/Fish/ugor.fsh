# Угорь (Anguilla anguilla)
system name:ugor
name:Угорь
caught name:угря
maximal weight:3500
minimal weight:300
maximal depth:1200
minimal depth:80
favourite depth:bottom-98:center-15:top-2
filter:3
status:1
force:6
endurance:280
accuracy:8
day activity:10
night activity:95
price:10
rate:100
valuable weight:500
power:55
experience:3
exp rate:80
<!nsd
Выползок:97:bio
Червь:80:bio
живец:90:bio
Лягушка:40:bio
nsd!>
<!bit
uvod
utop
!bit>
<!pr
Жмых
Кровь
!pr>
end!Version-1.5
