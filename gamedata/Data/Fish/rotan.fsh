# Ротан (Perccottus glenii)
system name:rotan
name:Ротан
caught name:ротана
maximal weight:300
minimal weight:15
maximal depth:300
minimal depth:30
favourite depth:bottom-70:center-45:top-25
filter:2
status:0
force:2
endurance:45
accuracy:3
day activity:80
night activity:30
price:1
rate:50
valuable weight:50
power:10
experience:1
exp rate:10
<!nsd
Червь:97:bio
Мотыль:95:bio
Опарыш:85:bio
живец:70:bio
Пиявка:60:bio
vibro s:70:twister
nsd!>
<!bit
utop
tychki
!bit>
<!pr
Гречка:Пшено
Кровь
!pr>
end!Version-1.5
