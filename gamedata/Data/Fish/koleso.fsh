# Колесо (an old wheel, not a fish)
system name:koleso
name:Колесо
maximal weight:9000
minimal weight:3000
maximal depth:3000
minimal depth:50
favourite depth:bottom-100:center-0:top-0
filter:1
status:3
force:1
endurance:30
accuracy:3
day activity:60
night activity:60
price:0
rate:1000
valuable weight:100000
power:1
experience:1
exp rate:1000
<!nsd
Выползок:5:bio
Червь:4:bio
Перловица:5:bio
blesna b:5:kolebl
vobler b:4:krenk
vibro b:5:vibrohvost
nsd!>
<!bit
utop
!bit>
<!pr
!pr>
end!Version-1.5
