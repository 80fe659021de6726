# Налим (Lota lota)
system name:nalim
name:Налим
caught name:налима
maximal weight:6000
minimal weight:200
maximal depth:1500
minimal depth:60
favourite depth:bottom-98:center-10:top-2
filter:3
status:0
force:5
endurance:180
accuracy:5
day activity:15
night activity:93
price:4
rate:100
valuable weight:400
power:40
experience:2
exp rate:60
<!nsd
Выползок:96:bio
Червь:75:bio
живец:95:bio
Пиявка:50:bio
Перловица:55:bio
nsd!>
<!bit
utop
uvod
!bit>
<!pr
Гречка
Кровь
!pr>
end!Version-1.5
